#include "state/widgets/Fields.h"

#include "archive/uZu_Universal_Unit.h"
#include "platform/widgets/Prompter.h"
#include "state/widgets/TextValidator.h"

#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>

EntryField::EntryField(Fields::Kind kind, int maxLength, QWidget *parent)
    : QLineEdit(parent), m_kind(kind), m_limit(maxLength)
{
    setMaxLength(maxLength);
    // A longer text of the program's raises the limit only while it stands: once it is edited
    // down, cleared or replaced for a new entry, typing and pasting keep to the limit again.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (this->maxLength() != m_limit && text().size() <= m_limit)
            setMaxLength(m_limit);
        if (text().isEmpty())
            m_shown.reset();
    });
    // Every kind keeps to what a line file can carry, typed or pasted.
    auto *validator = new LineSafeValidator(this);
    validator->setTypedRule(
        [this](QChar c) { return Fields::acceptsCharacter(m_kind, c, text()); });
    setValidator(validator);
}

void EntryField::setProgramText(const QString &text)
{
    m_shown.reset();
    setMaxLength(std::max(m_limit, int(text.size())));
    setText(text);
}

void EntryField::setStoredValue(const Fields::ShownValue &shown)
{
    setProgramText(shown.text);
    m_shown = shown;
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

void EntryField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Qt selects the text for Tab alone; a field of two digits full of "00" would take no digit.
    // A click places the cursor, and a window coming back keeps what was selected.
    if (event->reason() == Qt::OtherFocusReason && !hasSelectedText())
        selectAll();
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

void destroyParts(QWidget *window)
{
    window->hide();
    // One at a time, as ~QWidget deletes them: a part may take others with it.
    while (!window->children().isEmpty())
        delete window->children().constFirst();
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
