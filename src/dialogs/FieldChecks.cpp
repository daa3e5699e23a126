#include "dialogs/FieldChecks.h"

#include "archive/DataFormats.h"
#include "archive/uZu_Universal_Unit.h"
#include "localisation/MessageTable.h"

namespace Fields {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool onlyZerosAndOneComma(const QString &text, bool commaAllowed)
{
    if (text.isEmpty())
        return false;
    int commas = 0;
    for (QChar c : text) {
        if (c == u',')
            ++commas;
        else if (c != u'0')
            return false;
    }
    return commaAllowed ? commas <= 1 : commas == 0;
}

} // namespace

bool acceptsCharacter(Kind kind, QChar c, QStringView text)
{
    switch (kind) {
    case Kind::Integer:
        return isDigit(c);
    case Kind::Decimal:
        return isDigit(c) || (c == u',' && !text.contains(u','));
    case Kind::Plate:
        return isDigit(c) || isAsciiLetter(c) || c == u' ' || c == u'-' || c == u';';
    case Kind::Text:
        return true;
    }
    return false;
}

std::optional<qint64> integerValue(const QString &text)
{
    const std::optional<qint32> v = DataFormats::parseInteger(text.toLatin1());
    if (v && *v != 0)
        return *v;
    if (onlyZerosAndOneComma(text, false))
        return 0;
    return std::nullopt;
}

std::optional<double> decimalValue(const QString &text)
{
    // Only plain digits, comma and exponent reach the parser; a letter outside Latin-1 would
    // otherwise turn into a "?" and fail there anyway.
    const std::optional<double> v = DataFormats::parseNumber(text.toLatin1());
    if (v && *v != 0)
        return *v;
    if (onlyZerosAndOneComma(text, true))
        return 0.0;
    return std::nullopt;
}

bool holdsLetterOrDigit(const QString &text)
{
    const QString plain = StripDiacritics(text);
    for (QChar c : plain)
        if (isDigit(c) || isAsciiLetter(c))
            return true;
    return false;
}

Refusal insertAllDataCorrectly(const MessageTable &messages, const QString &field)
{
    return {Refusal::Box::Information, messages["Msg_InsertAllDataCorrectly"], field};
}

Refusal notAnInteger(const MessageTable &messages, const QString &text, const QString &field)
{
    return {Refusal::Box::Error, messages["Msg_DataQuote"] + text + messages["Msg_NotAnInteger"],
            field};
}

Refusal notANumber(const MessageTable &messages, const QString &text, const QString &field)
{
    return {Refusal::Box::Error, messages["Msg_DataQuote"] + text + messages["Msg_NotANumber"],
            field};
}

} // namespace Fields
