#include "entry_box_input.h"

#include <QInputMethodQueryEvent>
#include <QLineEdit>

namespace parubo::ui {

namespace {

// Answers the platform's input-method questions for the box, saying no to
// "shall an input method compose here?". A line edit answers yes to that
// by itself whatever its attribute says, and the input method asks it.
class NoComposition : public QObject {
public:
    explicit NoComposition(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::InputMethodQuery) return false;
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        for (unsigned bit = 1; bit != 0; bit <<= 1) {
            const auto asked = static_cast<Qt::InputMethodQuery>(query->queries().toInt() & bit);
            if (asked) query->setValue(asked, asked == Qt::ImEnabled ? QVariant(false) : box_->inputMethodQuery(asked));
        }
        query->accept();
        return true;
    }

private:
    QLineEdit* box_;
};

}  // namespace

void take_no_composition(QLineEdit* box) {
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    // For a platform that shows a keyboard anyway: Latin characters, digits first.
    box->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText |
                             Qt::ImhNoAutoUppercase);
    box->installEventFilter(new NoComposition(box));
}

}  // namespace parubo::ui
