#pragma once

#include <QValidator>

// Lets into a text field only what a line file can carry: characters of code page 1250 and
// never the pair "ňő".
class LineSafeValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
