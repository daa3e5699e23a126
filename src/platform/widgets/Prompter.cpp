#include "platform/widgets/Prompter.h"

#include <QCursor>
#include <QGuiApplication>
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
// the screen's width. The box sizes itself to its text up to a soft limit, beyond which it wraps
// the lines at the spaces only, in about that width, and cuts off a word wider. The text's least
// width must neither be less than the box would give it (it then stops short and cuts its lines)
// nor less than its widest word.
void keepWordsWhole(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    int widestLine = 0;
    for (const QString &line : label->text().split(u'\n'))
        widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
    int widestWord = 0;
    for (const QString &word :
         label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
    // As the box measures it: the screen under the mouse.
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    const QRect available = (screen ? screen : box.screen())->availableGeometry();
    const int softLimit = std::min(available.width() / 2, 500);
    const int least = widestLine <= softLimit ? widestLine : std::max(widestWord, softLimit);
    // The rest of the screen is the box's icon, margins and frame.
    label->setMinimumWidth(std::min(least, available.width() * 3 / 4));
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
