/*
 * Gives assistive technology names, roles and relations for the Qt widgets by way of an
 * accessibility factory. The two public functions only mark widgets with dynamic properties and
 * install the factory; when Qt asks for a widget's interface, the factory reads those marks and
 * picks a captioned label, a dialog or nothing. Qt keeps an interface once it is made, so widgets
 * should be marked before they are first queried.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace parubo::ui {

namespace {

// Properties the accessibility factory below looks for.
constexpr char kCaptionProperty[] = "paruboAccessibleCaption";
// Must hold true to count, whereas for the caption it is enough that the property is set.
constexpr char kDialogProperty[] = "paruboAccessibleDialog";

// A value label read as "caption：value".
class CaptionedLabel : public QAccessibleWidget {
public:
    explicit CaptionedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Put together at each request, so a changed label needs no further call. With the caption
    // パルボ, a label showing only spaces is read as "パルボ：なし".
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const QString caption = widget()->property(kCaptionProperty).toString();
        const QString shown = static_cast<const QLabel*>(widget())->text().trimmed();
        return caption + QStringLiteral("：") + (shown.isEmpty() ? QStringLiteral("なし") : shown);
    }
};

// Returning nullptr leaves the object to Qt's other factories and its defaults. An interface
// returned from here belongs to Qt.
QAccessibleInterface* parubo_accessible(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kCaptionProperty).isValid())
        return new CaptionedLabel(label);
    if (widget->isWindow() && widget->property(kDialogProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

// The static initialiser runs once, so both public functions can call this in any order.
void install_factory_once() {
    static const bool installed = [] {
        QAccessible::installFactory(parubo_accessible);
        return true;
    }();
    (void)installed;
}

void caption_label(QLabel* label, const QString& caption) { label->setProperty(kCaptionProperty, caption); }

}  // namespace

void describe_main_window(const HongamenControls& c) {
    install_factory_once();

    // The entry box's description, and the buttons' (the result on show),
    // come from the window's behaviour with the rest of its state.
    c.Text1->setAccessibleName(QStringLiteral("年月日"));
    c.label(10)->setBuddy(c.Text1);
    c.label(11)->setBuddy(c.label(3));
    c.Image1->setAccessibleName(QStringLiteral("↓"));

    caption_label(c.label(1), QStringLiteral("年月日"));
    caption_label(c.label(2), QStringLiteral("年月日の曜日"));
    caption_label(c.label(3), QStringLiteral("パルボ"));
    caption_label(c.label(4), QStringLiteral("パルボの曜日"));
    for (int line = 1; line <= 5; ++line) caption_label(c.label(4 + line), QStringLiteral("休日内容 %1").arg(line));
    caption_label(c.label(19), QStringLiteral("年表示"));
}

void expose_as_dialog(QWidget* window) {
    install_factory_once();
    window->setProperty(kDialogProperty, true);
}

}  // namespace parubo::ui
