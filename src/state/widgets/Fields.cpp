#include "state/widgets/Fields.h"

#include "archive/uZu_Universal_Unit.h"
#include "state/widgets/TextValidator.h"
#include "platform/widgets/Prompter.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>

EntryField::EntryField(Fields::Kind kind, int maxLength, QWidget *parent)
    : QLineEdit(parent), m_kind(kind), m_limit(maxLength)
{
    setMaxLength(maxLength);
    // Once the user has edited a longer computed text down, typing keeps to the limit again.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (this->maxLength() != m_limit && text().size() <= m_limit)
            setMaxLength(m_limit);
    });
    // Every kind keeps to what a line file can carry, typed or pasted.
    setValidator(new LineSafeValidator(this));
}

void EntryField::setProgramText(const QString &text)
{
    setMaxLength(std::max(m_limit, int(text.size())));
    setText(text);
}

void setProgramEditText(QComboBox *combo, const QString &text)
{
    if (auto *field = qobject_cast<EntryField *>(combo->lineEdit()))
        field->setProgramText(text);
    else
        combo->setEditText(text);
}

QString EntryField::trimmedText()
{
    const QString trimmed = Trim(text());
    if (trimmed != text())
        setText(trimmed);
    return trimmed;
}

void EntryField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!text().isEmpty() && m_next)
            m_next->setFocus();
        return;
    }
    // The numeric pad's decimal key gives one comma, whatever the keyboard layout sends.
    if (m_kind == Fields::Kind::Decimal && (event->modifiers() & Qt::KeypadModifier) &&
        (key == Qt::Key_Comma || key == Qt::Key_Period)) {
        if (!text().contains(u',')) {
            if (hasSelectedText())
                del();
            insert(QStringLiteral(","));
            setFocus();
        }
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint()) {
        for (QChar c : typed)
            if (!Fields::acceptsCharacter(m_kind, c, text()))
                return;
    }
    QLineEdit::keyPressEvent(event);
}

namespace {

// Shift, AltGr and the dead keys of accents come before the letter they make.
bool isComposing(const QKeyEvent &event)
{
    const int key = event.key();
    return event.text().isEmpty() &&
           ((key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr ||
            (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay));
}

} // namespace

DateField::DateField(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MMMM.yyyy"));
    connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { moveOn(); });
    connect(calendarWidget(), &QCalendarWidget::activated, this, [this] { moveOn(); });
}

void DateField::moveOn()
{
    leaveMonth();
    if (m_next)
        m_next->setFocus();
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        moveOn();
        return;
    }
    if (currentSection() == MonthSection && typeMonth(event))
        return;
    if (!isComposing(*event))
        leaveMonth();
    QDateEdit::keyPressEvent(event);
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    leaveMonth();
    QDateEdit::mousePressEvent(event);
}

bool DateField::focusNextPrevChild(bool next)
{
    // Tab moves between the day, the month and the year before it leaves the field.
    leaveMonth();
    return QDateEdit::focusNextPrevChild(next);
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    leaveMonth();
    QDateEdit::focusOutEvent(event);
}

bool DateField::typeMonth(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString typed = event->text();
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        // The month is typed anew; it keeps its value until then.
        leaveMonth();
        setSelectedSection(MonthSection);
        return true;
    }
    if (typed == QStringLiteral(".")) {
        leaveMonth();
        setSelectedSection(YearSection);
        return true;
    }
    if (typed.size() != 1 || !typed.at(0).isLetterOrNumber())
        return false;
    const QChar c = typed.at(0);
    // A digit after letters, or a letter after digits, begins the month anew.
    if (!m_typedMonth.isEmpty() && m_typedMonth.back().isDigit() != c.isDigit())
        leaveMonth();
    const Fields::TypedMonth read = Fields::readMonth(m_typedMonth + c, locale());
    // A key that leads to no month is not taken.
    if (read.candidates.isEmpty())
        return true;
    if (m_typedMonth.isEmpty())
        setSelectedSection(MonthSection);
    m_typedMonth += c;
    if (c.isDigit()) {
        // "1" is January at once; 10 to 12 may follow. A number that nothing can follow goes on
        // to the year.
        if (read.month)
            setMonth(*read.month);
        if (read.candidates.size() == 1) {
            m_typedMonth.clear();
            setSelectedSection(YearSection);
        }
        return true;
    }
    if (read.month && read.candidates.size() == 1) {
        setMonth(*read.month);
        lineEdit()->setCursorPosition(3 + int(m_typedMonth.size()));
        return true;
    }
    // The beginning of several names shows as typed, and the date keeps its month meanwhile.
    QDateEdit::keyPressEvent(event);
    return true;
}

void DateField::setMonth(int month)
{
    const QDate d = date();
    const QDate first(d.year(), month, 1);
    setDate(QDate(d.year(), month, std::min(d.day(), first.daysInMonth())));
    showDate();
}

void DateField::showDate()
{
    // Also when the month did not change, so that no text typed in part stays.
    lineEdit()->setText(textFromDateTime(dateTime()));
    setCurrentSection(MonthSection);
}

void DateField::leaveMonth()
{
    if (m_typedMonth.isEmpty())
        return;
    const Fields::TypedMonth read = Fields::readMonth(m_typedMonth, locale());
    m_typedMonth.clear();
    if (read.month)
        setMonth(*read.month);
    else
        showDate();
}

namespace {

// Forgets where the window was moved to, so that it opens centred again.
class PlaceKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget *>(watched)->setAttribute(Qt::WA_Moved, false);
        return false;
    }
};

} // namespace

QLabel *plainLabel(const char *name, QWidget *parent)
{
    auto *label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void keepOneSizeAndPlace(QDialog *window)
{
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->installEventFilter(new PlaceKeeper(window));
}

void showRefusal(QWidget *window, Prompter &prompter, const Fields::Refusal &refusal)
{
    prompter.show(window,
                  refusal.box == Fields::Refusal::Box::Error ? Prompter::Kind::Error
                                                             : Prompter::Kind::Information,
                  refusal.text);
    if (auto *field = window->findChild<QWidget *>(refusal.field))
        field->setFocus();
}

FocusHolder::FocusHolder(const char *name, QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The window hands it the focus; neither Tab nor a click does.
    setFocusPolicy(Qt::NoFocus);
    setGeometry(-10, -10, 1, 1);
}
