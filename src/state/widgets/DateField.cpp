#include "state/widgets/DateField.h"

#include "archive/UserSetup.h"
#include "dialogs/FieldChecks.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QDate kFirstDay(1752, 9, 14);
const QDate kLastDay(9999, 12, 31);

// The drop-down calendar: every way it closes is one event, so the field moves on after each.
class CalendarPopup : public QWidget {
public:
    CalendarPopup(QWidget *field, std::function<void()> closed)
        : QWidget(field, Qt::Popup), m_field(field), m_closed(std::move(closed))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        calendar = new QCalendarWidget(this);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        layout->addWidget(calendar);
    }

    QCalendarWidget *calendar;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // A click on the field's own arrow only closes the calendar; it does not open it anew.
        const QPoint onField = m_field->mapFromGlobal(event->globalPosition().toPoint());
        if (m_field->rect().contains(onField))
            setAttribute(Qt::WA_NoMouseReplay);
        QWidget::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        m_closed();
    }

private:
    QWidget *m_field;
    std::function<void()> m_closed;
};

} // namespace

DateField::DateField(QWidget *parent) : QAbstractSpinBox(parent), m_jazyk(Jazyk_anglicky)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The text is the field's own: keys and clicks choose and fill its parts, never edit it.
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    auto *popup = new CalendarPopup(this, [this] { calendarClosed(); });
    m_popup = popup;
    m_calendar = popup->calendar;
    m_calendar->setDateRange(kFirstDay, kLastDay);
    auto chosen = [this](QDate day) {
        setDate(day);
        m_popup->close();
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, chosen);
    connect(m_calendar, &QCalendarWidget::activated, this, chosen);
    // A date first: the field renders its month's name from the first.
    setDate(QDate::currentDate());
    setLanguage(m_jazyk);
}

void DateField::setDate(QDate date)
{
    if (!date.isValid())
        return;
    // A date given anew is typed anew: nothing of the last entry's typing stands.
    m_typed.clear();
    m_ended = Ended::No;
    m_monthKnown = false;
    m_date = std::clamp(date, kFirstDay, kLastDay);
    m_wantedDay = m_date.day();
    render();
}

void DateField::setLanguage(const QString &jazyk)
{
    m_jazyk = jazyk;
    m_calendar->setLocale(Fields::languageLocale(jazyk));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    render();
    updateGeometry();
}

QCalendarWidget *DateField::calendarWidget() const
{
    return m_calendar;
}

void DateField::showCalendar()
{
    leavePart();
    m_calendar->setSelectedDate(m_date);
    m_popup->adjustSize();
    const QRect screen = this->screen()->availableGeometry();
    const QSize size = m_popup->sizeHint();
    QPoint at = mapToGlobal(rect().bottomLeft());
    if (at.y() + size.height() > screen.bottom())
        at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
    at.setX(
        std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - size.width())));
    m_popup->move(at);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateField::calendarClosed()
{
    update();
    // After the focus has come back from the calendar.
    QTimer::singleShot(0, this, [this] { moveOn(); });
}

void DateField::moveOn()
{
    leavePart();
    if (m_next)
        m_next->setFocus();
}

QString DateField::partText(Part part) const
{
    if (part == m_part && !m_typed.isEmpty() && (part != Part::Month || !m_typed.front().isDigit()))
        return m_typed;
    switch (part) {
    case Part::Day:
        return QStringLiteral("%1").arg(m_date.day(), 2, 10, QLatin1Char('0'));
    case Part::Month:
        return Fields::monthWord(m_jazyk, m_date.month());
    case Part::Year:
        return QStringLiteral("%1").arg(m_date.year(), 4, 10, QLatin1Char('0'));
    }
    return {};
}

void DateField::render()
{
    const QString day = partText(Part::Day);
    QString month = partText(Part::Month);
    // Letters that name a month show its whole name, the month the field holds.
    if (m_part == Part::Month && !m_typed.isEmpty() && !m_typed.front().isDigit()) {
        const Fields::TypedMonth read = Fields::readMonth(m_typed, m_jazyk);
        if (read.month)
            month = Fields::monthWord(m_jazyk, *read.month);
    }
    const QString year = partText(Part::Year);
    lineEdit()->setText(day + u'.' + month + u'.' + year);
    if (!hasFocus())
        return;
    const int start = m_part == Part::Day     ? 0
                      : m_part == Part::Month ? int(day.size()) + 1
                                              : int(day.size() + month.size()) + 2;
    const int length = int((m_part == Part::Day     ? day
                            : m_part == Part::Month ? month
                                                    : year)
                               .size());
    lineEdit()->setSelection(start, length);
}

void DateField::choosePart(Part part)
{
    leavePart();
    m_part = part;
    render();
}

void DateField::endPart(Part next)
{
    choosePart(next);
    m_ended = Ended::ByItself;
}

void DateField::beginAnew()
{
    leavePart();
    m_part = Part::Day;
    m_ended = Ended::No;
    m_monthKnown = false;
    render();
}

QDate DateField::keepingDay(int year, int month) const
{
    return QDate(year, month, std::min(m_wantedDay, QDate(year, month, 1).daysInMonth()));
}

void DateField::setDateKeepingDay(QDate date)
{
    m_date = std::clamp(keepingDay(date.year(), date.month()), kFirstDay, kLastDay);
}

void DateField::paste(const QString &text)
{
    const QDate date = m_date;
    const int wantedDay = m_wantedDay;
    beginAnew();
    const QString pasted = text.trimmed();
    // Typed as keys are, from the day; only a whole date to its year's last digit is taken.
    bool taken = !pasted.isEmpty();
    bool yearTyped = false;
    for (QChar c : pasted) {
        const bool inYear = m_part == Part::Year;
        taken = typeCharacter(c);
        if (!taken)
            break;
        if (c.isDigit())
            yearTyped = inYear && m_typed.isEmpty();
    }
    if (!taken || !yearTyped) {
        m_typed.clear();
        m_date = date;
        m_wantedDay = wantedDay;
    }
    render();
}

bool DateField::typeCharacter(QChar c)
{
    if (c.isSpace() || QStringView(u"./-,").contains(c)) {
        separate(c);
        return true;
    }
    m_ended = Ended::No;
    const bool letters = !m_typed.isEmpty() && !m_typed.back().isDigit();
    if (c.isDigit()) {
        // After letters that name a month the digits are the year's; letters that name none
        // give way to the month's number.
        if (m_part == Part::Month && letters) {
            if (Fields::readMonth(m_typed, m_jazyk).month)
                choosePart(Part::Year);
            else
                m_typed.clear();
        }
        return typeDigit(c);
    }
    if (!c.isLetter())
        return false;
    // Letters after the day's digits begin the month's name ("1lis2026").
    if (m_part == Part::Day && !m_typed.isEmpty())
        choosePart(Part::Month);
    return m_part == Part::Month && typeMonthLetter(c);
}

void DateField::separate(QChar c)
{
    const Ended ended = m_ended;
    const bool space = c.isSpace();
    m_ended = space ? Ended::BySpace : Ended::BySeparator;
    // "5.11", "5. 11" and "05 11": one part ends, once.
    if (ended == Ended::ByItself || ended == Ended::BySpace ||
        (ended == Ended::BySeparator && space))
        return;
    if (m_part == Part::Year)
        leavePart();
    else
        choosePart(m_part == Part::Day ? Part::Month : Part::Year);
}

void DateField::rememberUntyped()
{
    if (!m_typed.isEmpty())
        return;
    m_untypedDate = m_date;
    m_untypedWantedDay = m_wantedDay;
}

void DateField::dropTyped()
{
    m_typed.clear();
    m_date = m_untypedDate;
    m_wantedDay = m_untypedWantedDay;
    render();
}

bool DateField::typeDigit(QChar c)
{
    const QString typed = m_typed + c;
    const int n = typed.toInt();
    switch (m_part) {
    case Part::Day: {
        // Typed before its month, a day may be any up to the 31st.
        const int days = m_monthKnown ? m_date.daysInMonth() : 31;
        const bool whole = typed.size() == 2 || n * 10 > days;
        if (whole && n == 0)
            return false;
        rememberUntyped();
        if (n >= 1) {
            m_wantedDay = n;
            setDateKeepingDay(m_date);
        }
        m_typed = typed;
        if (whole)
            endPart(Part::Month);
        else
            render();
        return true;
    }
    case Part::Month: {
        const Fields::TypedMonth read = Fields::readMonth(typed, m_jazyk);
        if (read.candidates.isEmpty())
            return false;
        rememberUntyped();
        m_typed = typed;
        if (read.month) {
            setDateKeepingDay(QDate(m_date.year(), *read.month, 1));
            m_monthKnown = true;
        }
        if (read.candidates.size() == 1)
            endPart(Part::Year);
        else
            render();
        return true;
    }
    case Part::Year: {
        rememberUntyped();
        m_typed = typed;
        if (typed.size() < 4) {
            render();
            return true;
        }
        m_typed.clear();
        // A year the field cannot hold with the day and month is refused whole; they stand.
        const QDate day = keepingDay(n, m_date.month());
        const bool held = day.isValid() && day >= kFirstDay && day <= kLastDay;
        if (held)
            m_date = day;
        render();
        return held;
    }
    }
    return false;
}

bool DateField::typeMonthLetter(QChar c)
{
    // Letters after the month's digits name it anew.
    const QString typed = (m_typed.isEmpty() || m_typed.back().isDigit() ? QString() : m_typed) + c;
    const Fields::TypedMonth read = Fields::readMonth(typed, m_jazyk);
    // A key that leads to no month is not taken.
    if (read.candidates.isEmpty())
        return false;
    rememberUntyped();
    m_typed = typed;
    if (read.month) {
        setDateKeepingDay(QDate(m_date.year(), *read.month, 1));
        m_monthKnown = true;
    }
    render();
    return true;
}

void DateField::leavePart()
{
    // What was typed stands already where it can be read; a day or year typed in part that
    // names none keeps the date as it was.
    if (m_typed.isEmpty())
        return;
    m_typed.clear();
    render();
}

void DateField::stepBy(int steps)
{
    leavePart();
    switch (m_part) {
    case Part::Day:
        m_date = std::clamp(m_date.addDays(steps), kFirstDay, kLastDay);
        m_wantedDay = m_date.day();
        break;
    case Part::Month:
        setDateKeepingDay(QDate(m_date.year(), m_date.month(), 1).addMonths(steps));
        break;
    case Part::Year:
        setDateKeepingDay(QDate(m_date.year(), m_date.month(), 1).addYears(steps));
        break;
    }
    render();
}

QAbstractSpinBox::StepEnabled DateField::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

bool DateField::event(QEvent *event)
{
    // Text from an input method is typed as keys are.
    if (event->type() == QEvent::InputMethod) {
        for (QChar c : static_cast<QInputMethodEvent *>(event)->commitString()) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            keyPressEvent(&key);
        }
        event->accept();
        return true;
    }
    return QAbstractSpinBox::event(event);
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F4 ||
        ((key == Qt::Key_Down || key == Qt::Key_Up) && mods == Qt::AltModifier)) {
        showCalendar();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // The whole date is typed anew.
        beginAnew();
        lineEdit()->selectAll();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->text());
        return;
    }
    const QString text = event->text();
    const bool command = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && text.size() == 1 && text.front().isPrint()) {
        typeCharacter(text.front());
        event->accept();
        return;
    }
    const Ended ended = std::exchange(m_ended, Ended::No);
    if (command) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveOn();
        return;
    case Qt::Key_Left:
        choosePart(m_part == Part::Year ? Part::Month : Part::Day);
        return;
    case Qt::Key_Right:
        // After a part that ended by itself, as after the separator, Right only ends it.
        if (ended != Ended::ByItself)
            choosePart(m_part == Part::Day ? Part::Month : Part::Year);
        return;
    case Qt::Key_Home:
        choosePart(Part::Day);
        return;
    case Qt::Key_End:
        choosePart(Part::Year);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // The part is typed anew; it keeps its value until then.
        m_typed.clear();
        render();
        return;
    case Qt::Key_Escape:
        // A part typed in half is dropped; with none, Escape is the window's.
        if (!m_typed.isEmpty()) {
            dropTyped();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DateField::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    m_typed.clear();
    // Coming back from a window or from the calendar keeps the part; entering the field begins
    // a date at the day.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MouseFocusReason)
        beginAnew();
    else
        render();
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    leavePart();
    QAbstractSpinBox::focusOutEvent(event);
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lineEdit())
        return QAbstractSpinBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A click chooses the part under it.
        const int at = lineEdit()->cursorPositionAt(mouse->position().toPoint());
        const QString text = lineEdit()->text();
        const int firstDot = int(text.indexOf(u'.'));
        const int secondDot = int(text.indexOf(u'.', firstDot + 1));
        setFocus(Qt::MouseFocusReason);
        choosePart(at <= firstDot ? Part::Day : at <= secondDot ? Part::Month : Part::Year);
        // The part is the user's choice, so a separator typed next moves on from it.
        m_ended = Ended::No;
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    showCalendar();
}

void DateField::initComboOption(QStyleOptionComboBox *option) const
{
    option->initFrom(this);
    option->editable = true;
    option->frame = true;
    option->subControls =
        QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    if (m_popup && m_popup->isVisible()) {
        option->state |= QStyle::State_On | QStyle::State_Sunken;
        option->activeSubControls = QStyle::SC_ComboBoxArrow;
    }
}

void DateField::paintEvent(QPaintEvent *)
{
    // Drawn as a drop-down list, the look of a field that opens a calendar.
    QStyleOptionComboBox option;
    initComboOption(&option);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
}

void DateField::placeEdit()
{
    QStyleOptionComboBox option;
    initComboOption(&option);
    lineEdit()->setGeometry(
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void DateField::resizeEvent(QResizeEvent *event)
{
    QAbstractSpinBox::resizeEvent(event);
    placeEdit();
}

void DateField::showEvent(QShowEvent *event)
{
    QAbstractSpinBox::showEvent(event);
    placeEdit();
}

void DateField::changeEvent(QEvent *event)
{
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        placeEdit();
}

QSize DateField::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    int width = 0;
    for (int m = 1; m <= 12; ++m)
        width = std::max(width, metrics.horizontalAdvance(QStringLiteral("28.") +
                                                          Fields::monthWord(m_jazyk, m) +
                                                          QStringLiteral(".2028")));
    // Room for the caret and the edit's own margins.
    width += 8;
    QStyleOptionComboBox option;
    initComboOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                     QSize(width, lineEdit()->sizeHint().height()), this);
}

QSize DateField::minimumSizeHint() const
{
    return sizeHint();
}
