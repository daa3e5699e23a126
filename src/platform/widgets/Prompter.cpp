#include "platform/widgets/Prompter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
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

// A box that knows its message as it was written: what its label shows may be broken for the eye.
class ProgramMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    QString written;
};

// A screen reader hears a box of ours by its message as written. Qt's own reads it from the
// label, where the marks that let a long path wrap would be heard as well.
class HeardAsWritten : public QAccessibleWidget {
public:
    explicit HeardAsWritten(ProgramMessageBox *box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<const ProgramMessageBox *>(widget());
        switch (t) {
        case QAccessible::Name: {
            const QString own = QAccessibleWidget::text(t);
            return own.isEmpty() ? box->written : own;
        }
        case QAccessible::Value:
            return box->written;
        case QAccessible::Help:
            return box->informativeText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *boxHeardAsWritten(const QString &className, QObject *object)
{
    if (className != QLatin1String("QMessageBox"))
        return nullptr;
    auto *box = dynamic_cast<ProgramMessageBox *>(object);
    return box ? new HeardAsWritten(box) : nullptr;
}

// A word wider than the room may break after a folder separator, and where a piece is still
// wider, anywhere: a zero-width space marks each place, which the box's text wraps at unseen.
QString breakableWords(const QString &text, const QFontMetrics &metrics, int room)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : word.globalMatch(text)) {
        result += QStringView(text).sliced(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString w = m.captured();
        if (metrics.horizontalAdvance(w) <= room) {
            result += w;
            continue;
        }
        QString piece;
        const auto endPiece = [&] {
            if (metrics.horizontalAdvance(piece) > room) {
                for (QChar c : std::as_const(piece))
                    result += QString(c) + QChar(0x200B);
            } else {
                result += piece + QChar(0x200B);
            }
            piece.clear();
        };
        for (QChar c : w) {
            piece += c;
            if (c == u'/' || c == u'\\')
                endPiece();
        }
        endPiece();
        result.chop(1);
    }
    result += QStringView(text).sliced(from);
    return result;
}

// The label that shows the box's text; the other label of the box shows its icon.
QLabel *textLabel(const QMessageBox &box)
{
    const QList<QLabel *> labels = box.findChildren<QLabel *>();
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [&](const QLabel *l) { return l->text() == box.text(); });
    return found == labels.end() ? nullptr : *found;
}

// A word the box cannot break, a path or a text the user typed, widens its text up to the widest
// box the toolkit makes. The box sizes itself to its text up to a soft limit, beyond which it
// wraps the lines, in about that width, and cuts off a word wider; it is never wider than a hard
// limit. The text's least width must be no less than the box would give it (it would stop short
// and cut its lines), as wide as its widest word, and no wider than the widest box leaves it; a
// word wider still is broken.
void keepWordsWhole(QMessageBox &box)
{
    QLabel *label = textLabel(box);
    if (!label)
        return;
    // Heard as written, whatever breaks the drawn text is given.
    label->setAccessibleName(label->text());
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    // The limits as the box sets them, on the screen under the mouse, and within the screen.
    const QScreen *under = QGuiApplication::screenAt(QCursor::pos());
    const QScreen &screen = under ? *under : *box.screen();
    const MessageBoxPrompter::Widths widths = MessageBoxPrompter::widthsOn(screen);
    const int softLimit = widths.soft;
    const int hardLimit = std::min(widths.hard, screen.availableGeometry().width() * 9 / 10);
    // What the box holds beside its text: the icon, the margins and the spaces between.
    constexpr int probe = 4000;
    label->setMinimumWidth(probe);
    box.layout()->activate();
    const int room = hardLimit - (box.layout()->totalMinimumSize().width() - probe);
    const QString text = breakableWords(label->text(), metrics, room);
    if (text != label->text())
        label->setText(text);
    int widestLine = 0;
    for (const QString &line : text.split(u'\n'))
        widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
    int widestWord = 0;
    for (const QString &w :
         text.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]+")), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, metrics.horizontalAdvance(w));
    const int least = widestLine <= softLimit ? widestLine : std::max(widestWord, softLimit);
    label->setMinimumWidth(std::clamp(least, 0, room));
}

void prepare(ProgramMessageBox &box, Prompter::Kind kind, const QString &text)
{
    // Asked before Qt's own, as the factory installed last is; once the application is made.
    static const bool heard = (QAccessible::installFactory(boxHeardAsWritten), true);
    Q_UNUSED(heard);
    box.setIcon(iconOf(kind));
    // The boxes carry the program's application title.
    box.setWindowTitle(QStringLiteral("Zu Vendrako"));
    box.setTextFormat(Qt::PlainText);
    // The texts keep the CR LF of the files and messages; the box wants plain line feeds.
    box.written = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(box.written);
    keepWordsWhole(box);
}

} // namespace

MessageBoxPrompter::Widths MessageBoxPrompter::widthsOn(const QScreen &screen)
{
    const int width = screen.availableGeometry().width();
    return {std::min(width / 2, 500), width <= 1024 ? width : std::min(width - 480, 1000)};
}

void MessageBoxPrompter::show(QWidget *parent, Kind kind, const QString &text)
{
    ProgramMessageBox box(parent);
    prepare(box, kind, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Prompter::Answer MessageBoxPrompter::ask(QWidget *parent, Kind kind, Buttons buttons,
                                         const QString &text)
{
    ProgramMessageBox box(parent);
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
