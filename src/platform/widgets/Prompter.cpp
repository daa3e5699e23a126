#include "platform/widgets/Prompter.h"

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace {

QMessageBox::Icon iconOf(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::Plain:
        return QMessageBox::NoIcon;
    case Prompter::Kind::Information:
        return QMessageBox::Information;
    case Prompter::Kind::Warning:
        return QMessageBox::Warning;
    case Prompter::Kind::Error:
        return QMessageBox::Critical;
    case Prompter::Kind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A word the box cannot break, a path or a text the user typed, widens its text up to most of
// the screen's width: the box wraps its lines at the spaces only and would cut the word off.
void keepWordsWhole(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    label->ensurePolished();
    int widest = 0;
    for (const QString &word :
         label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
    // The rest of the screen is the box's icon, margins and frame.
    const int room = box.screen()->availableGeometry().width() * 3 / 4;
    label->setMinimumWidth(std::min(widest, room));
}

void prepare(QMessageBox &box, Prompter::Kind kind, const QString &text)
{
    box.setIcon(iconOf(kind));
    // The boxes carry the program's application title.
    box.setWindowTitle(QStringLiteral("Zu Vendrako"));
    box.setTextFormat(Qt::PlainText);
    // The texts keep the CR LF of the files and messages; the box wants plain line feeds.
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    keepWordsWhole(box);
}

} // namespace

void MessageBoxPrompter::show(QWidget *parent, Kind kind, const QString &text)
{
    QMessageBox box(parent);
    prepare(box, kind, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Prompter::Answer MessageBoxPrompter::ask(QWidget *parent, Kind kind, Buttons buttons,
                                         const QString &text)
{
    QMessageBox box(parent);
    prepare(box, kind, text);
    if (buttons == Buttons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}
