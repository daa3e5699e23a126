#include "state/widgets/TextValidator.h"

#include "archive/LineFile.h"

QValidator::State LineSafeValidator::validate(QString &input, int &) const
{
    return isLineSafeText(input) ? Acceptable : Invalid;
}
