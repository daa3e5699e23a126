#include "dialogs/Fields.h"

#include "archive/UserSetup.h"
#include "archive/uZu_Universal_Unit.h"
#include "dialogs/TextValidator.h"
#include "platform/Prompter.h"

#include <QCalendarWidget>
#include <QKeyEvent>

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

DateField::DateField(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MMMM.yyyy"));
    connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { moveOn(); });
    connect(calendarWidget(), &QCalendarWidget::activated, this, [this] { moveOn(); });
}

void DateField::setLanguage(const QString &jazyk)
{
    const QLocale locale = jazyk == Jazyk_slovensky ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                           : jazyk == Jazyk_cesky
                               ? QLocale(QLocale::Czech, QLocale::CzechRepublic)
                               : QLocale(QLocale::English, QLocale::UnitedKingdom);
    setLocale(locale);
    calendarWidget()->setLocale(locale);
    // The display format is read again under the new month names.
    setDisplayFormat(displayFormat());
}

void DateField::moveOn()
{
    if (m_next)
        m_next->setFocus();
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        moveOn();
        return;
    }
    QDateEdit::keyPressEvent(event);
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
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(-10, -10, 1, 1);
}
