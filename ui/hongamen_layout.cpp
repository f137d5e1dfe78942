/*
 * Turns the layout data of the main window into live widgets and returns pointers to them. A
 * client widget gets its size, font and background first, build_form then fills it, and the
 * results are picked out by name.
 */
#include "hongamen_layout.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "appearance.h"
#include "form_builder.h"
#include "forms/windows.h"
#include "twips.h"

namespace parubo::ui {

HongamenControls build_hongamen_controls(QMainWindow* window) {
    const forms::Form& form = forms::HONGAMEN();
    window->setWindowTitle(QString::fromUtf8(form.title.data(), static_cast<qsizetype>(form.title.size())));

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("HONGAMENClient"));
    client->setFixedSize(twips_size(form.client_width, form.client_height));
    client->setFont(to_qfont(form.font));
    set_background(client, to_qcolor(form.back));
    window->setCentralWidget(client);

    const BuiltForm built = build_form(client, form, window);
    HongamenControls c;
    c.Text1 = built.get<QLineEdit>("Text1");
    // Starts at 1 because labels[0] stays null; with 23 slots n ends at 22, so Label22 lands in
    // labels[22].
    for (int n = 1; n < static_cast<int>(c.labels.size()); ++n)
        c.labels.at(static_cast<std::size_t>(n)) = built.get<QLabel>(QStringLiteral("Label%1").arg(n).toLatin1().constData());
    c.Image1 = built.get<QLabel>("Image1");
    c.Command1 = built.get<QPushButton>("Command1");
    c.Command2 = built.get<QPushButton>("Command2");
    c.Command4 = built.get<QPushButton>("Command4");
    c.Command5 = built.get<QPushButton>("Command5");
    c.M1 = built.menu.value(QStringLiteral("M1"));
    c.M3 = built.menu.value(QStringLiteral("M3"));
    c.M31 = built.menu.value(QStringLiteral("M31"));
    c.M33 = built.menu.value(QStringLiteral("M33"));
    c.controls = built.controls;

    // The client has a fixed size, so this holds the whole window at its size hint, menu bar
    // included, and the user cannot resize it.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return c;
}

}  // namespace parubo::ui
