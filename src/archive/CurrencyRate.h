#pragma once

#include "archive/ArchiveModel.h"
#include "archive/DataFormats.h"

#include <optional>

// Money divided by a rate, as both currency conversions do it: nothing when the result would
// lie beyond what the archive holds on either side of zero (amounts below zero come only from
// hand-edited files). The comparisons are negated so that a quotient no number can hold is
// refused as well.
namespace CurrencyRate {

// A purchase price: a whole number, halves to the even neighbour.
inline std::optional<qint32> purchasePrice(qint32 price, double rate)
{
    const double divided = price / rate;
    if (!(divided < 2.0 * ValueLimit && divided > -2.0 * ValueLimit))
        return std::nullopt;
    const qint64 whole = DataFormats::roundHalfEven(divided);
    return whole > ValueLimit || whole < -ValueLimit ? std::nullopt
                                                     : std::optional<qint32>(qint32(whole));
}

// A fuelling's or a cost's price, every digit kept.
inline std::optional<double> amount(double price, double rate)
{
    const double divided = price / rate;
    return divided <= ValueLimit && divided >= -ValueLimit ? std::optional<double>(divided)
                                                           : std::nullopt;
}

} // namespace CurrencyRate
