#pragma once

#include <QClipboard>
#include <QPointer>
#include <QValidator>

#include <functional>

class QComboBox;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

// Lets text into its line edit as it will be stored (Cp1250::fitted): composed, a letter pasted,
// dropped or committed by an input method as a base and a mark arrives as one letter, and the
// edit's length limit counts what comes in composed and cuts it only between whole letters. A
// mark typed on its own joins the letter before, also in a full field. It serves the edit of an
// editable choice too, which is handed its keys and input past its own event filters.
class ComposingValidator : public QValidator {
    Q_OBJECT
public:
    explicit ComposingValidator(QLineEdit *edit);
    State validate(QString &input, int &pos) const override;
    // The characters the edit takes from keys; a mark typed goes in only where this allows.
    void setTypedRule(std::function<bool(QChar)> rule) { m_typedRule = std::move(rule); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchChoice();
    // Brings the text in as an input method's commit, which passes through fit().
    bool comeIn(const QString &text);
    void fit(QInputMethodEvent *commit) const;
    bool keyPressed(const QKeyEvent *key);
    void showMenu(const QPoint &at);

    QLineEdit *m_edit;
    QPointer<QComboBox> m_choice;
    std::function<bool(QChar)> m_typedRule;
};

// Lets into a text field only what a line file can carry: characters of code page 1250 and
// never the pair "ňő", once composed.
class LineSafeValidator : public ComposingValidator {
    Q_OBJECT
public:
    using ComposingValidator::ComposingValidator;
    State validate(QString &input, int &pos) const override;
};
