#include "state/widgets/DateField.h"

#include "archive/UserSetup.h"
#include "dialogs/FieldChecks.h"
#include "platform/Clock.h"
#include "state/widgets/Fields.h"
#include "state/widgets/TextValidator.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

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

DateField::DateField(QWidget *parent)
    : QAbstractSpinBox(parent), m_jazyk(Jazyk_anglicky), m_clock(&systemClock())
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The wheel steps a part only once the user is in the field; it never takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    // The text is the field's own: keys and clicks choose and fill its parts, never edit it.
    lineEdit()->setReadOnly(true);
    // It shows all that was typed, however long: that is what is read.
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    lineEdit()->installEventFilter(this);
    auto *popup = new CalendarPopup(this, [this] { calendarClosed(); });
    m_popup = popup;
    m_calendar = popup->calendar;
    m_calendar->setDateRange(DateText::firstDay(), DateText::lastDay());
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
    m_edited.reset();
    m_typed.clear();
    m_allChosen = false;
    m_refusalPending = false;
    m_date = std::clamp(date, DateText::firstDay(), DateText::lastDay());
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

void DateField::setServices(Prompter &prompter, const MessageTable &messages, const Clock &clock)
{
    m_prompter = &prompter;
    m_messages = &messages;
    m_clock = &clock;
}

QCalendarWidget *DateField::calendarWidget() const
{
    return m_calendar;
}

void DateField::showCalendar()
{
    // A text that reads as no date is said first; the calendar opens on a date.
    if (!takeTyped()) {
        refuse();
        return;
    }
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
    if (m_next)
        m_next->setFocus();
}

void DateField::showText(const QString &text)
{
    // Written anew, even unchanged, the text moves the caret to its end, which a screen reader
    // hears as the caret moving in the field: on entering it, that comes before the focus, and
    // the part chosen is read alone, without the field's label.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
    else if (!hasFocus())
        lineEdit()->deselect();
}

void DateField::render()
{
    QString parts[3] = {QStringLiteral("%1").arg(m_date.day(), 2, 10, QLatin1Char('0')),
                        Fields::monthWord(m_jazyk, m_date.month()),
                        QStringLiteral("%1").arg(m_date.year(), 4, 10, QLatin1Char('0'))};
    const int chosen = int(m_part);
    // Digits, or a month's letters, typed into the part chosen stand in its place; anything
    // longer stands alone, as it will be read.
    const bool inPart =
        !m_typed.isEmpty() &&
        ((std::all_of(m_typed.begin(), m_typed.end(), [](QChar c) { return c.isDigit(); }) &&
          m_typed.size() <= (m_part == Part::Year ? 4 : 2)) ||
         (m_part == Part::Month &&
          std::all_of(m_typed.begin(), m_typed.end(), [](QChar c) { return c.isLetter(); })));
    if (!m_typed.isEmpty() && !inPart) {
        showText(m_typed);
        if (hasFocus() && m_allChosen)
            lineEdit()->selectAll();
        return;
    }
    if (inPart)
        parts[chosen] = m_typed;
    showText(parts[0] + u'.' + parts[1] + u'.' + parts[2]);
    if (!hasFocus())
        return;
    int start = 0;
    for (int p = 0; p < chosen; ++p)
        start += int(parts[p].size()) + 1;
    if (m_allChosen)
        lineEdit()->selectAll();
    else if (inPart)
        lineEdit()->setCursorPosition(start + int(m_typed.size()));
    else
        lineEdit()->setSelection(start, int(parts[chosen].size()));
}

void DateField::choosePart(Part part)
{
    m_part = part;
    m_allChosen = false;
    render();
    sayChosen();
}

void DateField::sayChosen()
{
    // A screen reader knows the field, not its edit: Qt tells it the edit's caret as the field's
    // but the edit's selection as that of an edit it does not know, and a caret that comes with a
    // selection goes unsaid. So the part chosen is told as the field's own text chosen.
    QLineEdit *edit = lineEdit();
    if (!hasFocus() || !edit->hasSelectedText())
        return;
    const int start = edit->selectionStart();
    QAccessibleTextSelectionEvent event(this, start, start + int(edit->selectedText().size()));
    event.setCursorPosition(edit->cursorPosition());
    QAccessible::updateAccessibility(&event);
}

void DateField::beginAnew()
{
    m_typed.clear();
    m_part = Part::Day;
    m_allChosen = false;
    render();
}

void DateField::setDateKeepingDay(QDate date)
{
    const QDate kept(date.year(), date.month(),
                     std::min(m_wantedDay, QDate(date.year(), date.month(), 1).daysInMonth()));
    m_date = std::clamp(kept, DateText::firstDay(), DateText::lastDay());
}

void DateField::paste(const QString &text)
{
    if (text.isEmpty())
        return;
    // What was typed and then chosen whole with Ctrl+A goes, as a line edit's selection does.
    const QString kept = replacesTyped() ? QString() : m_typed;
    // A whole date pasted before anything is typed is taken at once.
    const QStringView pasted = QStringView(text).trimmed();
    if (kept.isEmpty() && pasted.size() <= DateText::longestText) {
        const DateText::Reading read =
            DateText::read(pasted.toString(), m_jazyk, m_clock->today(), m_date, m_part);
        if (read.date && read.whole) {
            beginEdit(Edit::Inserting);
            setDate(*read.date);
            endEdit();
            return;
        }
    }
    // No date is that long: the paste is refused whole, what was typed stays.
    if (kept.size() + text.size() > DateText::longestText) {
        refuseLonger(kept + text);
        return;
    }
    beginEdit(Edit::Inserting);
    m_typed = kept;
    if (m_typed.isEmpty() && m_allChosen)
        m_part = Part::Day;
    // Anything else goes in after what was typed, as typed, to be read with it; a line break
    // shows as the space it reads as.
    m_allChosen = false;
    for (QChar c : text)
        m_typed += c.isSpace() ? QChar(u' ') : c;
    render();
    endEdit();
}

void DateField::typeCharacter(QChar c)
{
    // What was typed and then chosen whole with Ctrl+A is replaced by the key, as a line edit's
    // selection is: Ctrl+Z brings it back.
    const bool replacing = replacesTyped();
    // A key past the longest a date is written is one the field does not take.
    if (!replacing && m_typed.size() >= DateText::longestText)
        return;
    const bool separator = c.isSpace() || QStringView(u"./-,").contains(c);
    // Before anything is typed, a separator goes on to the next part.
    if (m_typed.isEmpty() && separator) {
        if (m_allChosen || m_part == Part::Day)
            choosePart(Part::Month);
        else if (m_part == Part::Month)
            choosePart(Part::Year);
        return;
    }
    if (replacing) {
        // The typing that replaces it is a step of its own.
        m_lastEdit = Edit::None;
        beginEdit(Edit::Typing);
        m_typed.clear();
    } else {
        beginEdit(Edit::Typing);
    }
    if (m_typed.isEmpty() && m_allChosen)
        m_part = Part::Day;
    m_allChosen = false;
    m_typed += c;
    render();
    endEdit();
}

bool DateField::replacesTyped() const
{
    return m_allChosen && !m_typed.isEmpty();
}

DateField::TypingState DateField::typingState() const
{
    return {m_typed, m_date, m_wantedDay, m_part, m_allChosen};
}

void DateField::restore(const TypingState &state)
{
    m_typed = state.typed;
    m_date = state.date;
    m_wantedDay = state.wantedDay;
    m_part = state.part;
    m_allChosen = state.allChosen;
    render();
    m_edited = state;
    m_lastEdit = Edit::None;
}

void DateField::beginEdit(Edit edit)
{
    if (m_edited != typingState()) {
        m_undo.clear();
        m_lastEdit = Edit::None;
    }
    if (edit == Edit::Inserting || edit != m_lastEdit)
        m_undo.push_back(typingState());
    m_redo.clear();
    m_lastEdit = edit;
}

void DateField::endEdit()
{
    m_edited = typingState();
}

bool DateField::undo()
{
    if (m_edited != typingState() || m_undo.empty())
        return false;
    m_redo.push_back(typingState());
    const TypingState before = m_undo.back();
    m_undo.pop_back();
    restore(before);
    return true;
}

bool DateField::redo()
{
    if (m_edited != typingState() || m_redo.empty())
        return false;
    m_undo.push_back(typingState());
    const TypingState after = m_redo.back();
    m_redo.pop_back();
    restore(after);
    return true;
}

bool DateField::takeTyped()
{
    if (m_typed.isEmpty())
        return true;
    const DateText::Reading read =
        DateText::read(m_typed, m_jazyk, m_clock->today(), m_date, m_part);
    if (!read.date)
        return false;
    m_typed.clear();
    m_date = *read.date;
    m_wantedDay = m_date.day();
    render();
    return true;
}

void DateField::dropTyped()
{
    m_typed.clear();
    render();
}

bool DateField::acceptTyped()
{
    m_refusalPending = false;
    if (takeTyped())
        return true;
    refuse();
    return false;
}

void DateField::refuse()
{
    m_refusalPending = false;
    if (m_prompter && m_messages)
        showRefusal(window(), *m_prompter, Fields::notADate(*m_messages, m_typed, objectName()));
    setFocus();
}

void DateField::refuseLonger(const QString &text)
{
    if (m_prompter && m_messages)
        showRefusal(window(), *m_prompter, Fields::notADate(*m_messages, text, objectName()));
    setFocus();
}

void DateField::sayRefused()
{
    if (!std::exchange(m_refusalPending, false) || m_typed.isEmpty() || hasFocus())
        return;
    // The window was closed by the click: nothing of it is taken.
    if (!window()->isVisible()) {
        dropTyped();
        return;
    }
    // The click put a page in front of the field: the text is said once the field is back.
    if (!isVisible()) {
        m_refusalPending = true;
        return;
    }
    // One message at a time: what the click opened over the window is answered first.
    QWidget *over = QApplication::activeModalWidget();
    if (over && over != window()) {
        m_refusalPending = true;
        m_waitingFor = over;
        over->installEventFilter(this);
        return;
    }
    refuse();
}

void DateField::stepBy(int steps)
{
    // A step goes from a date the field can show; a text that reads as none is said first.
    if (!takeTyped()) {
        refuse();
        return;
    }
    switch (m_part) {
    case Part::Day:
        m_date = std::clamp(m_date.addDays(steps), DateText::firstDay(), DateText::lastDay());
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
    // A letter from an input method is typed as a key is, whole or not at all; more of them come
    // in as a paste does. Either is a step of its own to take back, as in every field.
    if (event->type() == QEvent::InputMethod) {
        const QString commit = static_cast<QInputMethodEvent *>(event)->commitString();
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, commit);
        if (letters.toNextBoundary() < commit.size()) {
            paste(commit);
        } else if ((replacesTyped() ? 0 : m_typed.size()) + commit.size() <=
                   DateText::longestText) {
            m_lastEdit = Edit::Inserting;
            for (QChar c : commit) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                keyPressEvent(&key);
            }
            m_lastEdit = Edit::Inserting;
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
        // The whole date is typed anew; what was typed stays chosen until a key replaces it, so
        // that it is read, or brought back, rather than lost.
        if (m_typed.isEmpty())
            m_part = Part::Day;
        m_allChosen = true;
        render();
        sayChosen();
        return;
    }
    if (event->matches(QKeySequence::Undo) && undo())
        return;
    if (redoes(event) && redo())
        return;
    if (event->matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->text());
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
        key == Qt::Key_PageDown) {
        // Said before the spin box's own stepping, which would repeat under the message.
        if (!takeTyped()) {
            refuse();
            return;
        }
    }
    const QString text = event->text();
    const bool command = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && text.size() == 1 && text.front().isPrint()) {
        typeCharacter(text.front());
        event->accept();
        return;
    }
    if (command) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (acceptTyped())
            moveOn();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // A text that reads as no date stays to be mended.
        if (!takeTyped())
            return;
        if (key == Qt::Key_Left)
            choosePart(m_part == Part::Year ? Part::Month : Part::Day);
        else if (key == Qt::Key_Right)
            choosePart(m_part == Part::Day ? Part::Month : Part::Year);
        else
            choosePart(key == Qt::Key_Home ? Part::Day : Part::Year);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (replacesTyped()) {
            // All that was typed goes in one step, as a line edit's selection does.
            m_lastEdit = Edit::None;
            beginEdit(Edit::Deleting);
            m_typed.clear();
            m_part = Part::Day;
            render();
            endEdit();
        } else if (!m_typed.isEmpty()) {
            beginEdit(Edit::Deleting);
            m_typed.chop(1);
            render();
            endEdit();
        }
        return;
    case Qt::Key_Escape:
        // The date from before the typing; with nothing typed, Escape is the window's.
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

void DateField::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

void DateField::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // A text refused stays to be mended; coming back from a window or from the calendar keeps
    // the part; entering the field begins a date at the day.
    if (m_typed.isEmpty() && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason && reason != Qt::MouseFocusReason)
        beginAnew();
    else
        render();
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Another window, a menu or the calendar only pass by; the text stays as typed.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        render();
        return;
    }
    if (takeTyped())
        return;
    render();
    m_refusalPending = true;
    // A click elsewhere is let through whole first: a Cancel clicked closes the window, an OK
    // clicked says so itself.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        if (!m_waitingForRelease)
            qApp->installEventFilter(this);
        m_waitingForRelease = true;
        return;
    }
    QTimer::singleShot(0, this, [this] { sayRefused(); });
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_waitingFor && event->type() == QEvent::Hide) {
        m_waitingFor->removeEventFilter(this);
        m_waitingFor = nullptr;
        QTimer::singleShot(0, this, [this] { sayRefused(); });
    }
    if (m_waitingForRelease && event->type() == QEvent::MouseButtonRelease) {
        m_waitingForRelease = false;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { sayRefused(); });
    }
    if (watched != lineEdit())
        return QAbstractSpinBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::MiddleButton)
            return true;
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        // A text that reads as no date stays to be mended.
        if (!takeTyped())
            return true;
        // A click chooses the part under it.
        const int at = lineEdit()->cursorPositionAt(mouse->position().toPoint());
        const QString text = lineEdit()->text();
        const int firstDot = int(text.indexOf(u'.'));
        const int secondDot = int(text.indexOf(u'.', firstDot + 1));
        choosePart(at <= firstDot ? Part::Day : at <= secondDot ? Part::Month : Part::Year);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection, as into any field.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            if (!hasFocus())
                setFocus(Qt::MouseFocusReason);
            paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    case QEvent::MouseMove:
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
    // A refusal that waited for the field to be back in sight.
    if (m_refusalPending && !m_waitingForRelease && !m_waitingFor)
        QTimer::singleShot(0, this, [this] { sayRefused(); });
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
