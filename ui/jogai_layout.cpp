/*
 * Sets up the given dialog itself as the client area, fills it from the layout data and returns
 * pointers to the controls found by name.
 */
#include "jogai_layout.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "accessibility.h"
#include "appearance.h"
#include "form_builder.h"
#include "forms/windows.h"
#include "twips.h"

namespace parubo::ui {

JogaiControls build_jogai_controls(QWidget* dialog) {
    const forms::Form& form = forms::JOGAI();
    dialog->setWindowTitle(QString::fromUtf8(form.title.data(), static_cast<qsizetype>(form.title.size())));
    expose_as_dialog(dialog);
    dialog->setFixedSize(twips_size(form.client_width, form.client_height));
    dialog->setFont(to_qfont(form.font));
    set_background(dialog, to_qcolor(form.back));

    const BuiltForm built = build_form(dialog, form);
    JogaiControls c;
    // Names count from 1 and slots from 0: Check1 goes to checks[0] and Check4 to checks[3], the
    // same shift that check() applies.
    for (int n = 1; n <= 4; ++n)
        c.checks.at(static_cast<std::size_t>(n - 1)) =
            built.get<QCheckBox>(QStringLiteral("Check%1").arg(n).toLatin1().constData());
    // The two options sit in one frame, so Qt makes them one exclusive group.
    c.Option1 = built.get<QRadioButton>("Option1");
    c.Option2 = built.get<QRadioButton>("Option2");
    c.Command1 = built.get<QPushButton>("Command1");
    c.Command2 = built.get<QPushButton>("Command2");
    // JOGAI::draw finds each control here by its name, so the keys must match the names in the
    // behaviour's state.
    c.controls = built.controls;
    return c;
}

}  // namespace parubo::ui
