#pragma once

#include <QClipboard>
#include <QValidator>

class QLineEdit;

// Composes what comes into its line edit (Cp1250::composed): a letter pasted, dropped or
// committed by an input method as a base and a mark arrives as one letter. It composes what comes
// in before the edit's length limit cuts it, so a text that fits composed is taken whole, and
// what is typed mark after letter once it stands in the text.
class ComposingValidator : public QValidator {
    Q_OBJECT
public:
    explicit ComposingValidator(QLineEdit *edit);
    State validate(QString &input, int &pos) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // False when the clipboard's text needs no composing and the edit's own paste may take it.
    bool pasteComposed(QClipboard::Mode mode);

    QLineEdit *m_edit;
};

// Lets into a text field only what a line file can carry: characters of code page 1250 and
// never the pair "ňő", once composed.
class LineSafeValidator : public ComposingValidator {
    Q_OBJECT
public:
    using ComposingValidator::ComposingValidator;
    State validate(QString &input, int &pos) const override;
};
