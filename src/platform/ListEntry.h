#pragma once

#include <QVariant>
#include <QVariantList>

// What a list's model gives under ListEntryRole for a row: the entry the row shows, equal
// however the list is sorted or filled again, and never equal to an entry of another owner's
// list (another vehicle's), so that a list keeps the user's pick by the entry itself rather than
// by a row that looks like it. A model without it is taken by its rows' texts.
inline constexpr int ListEntryRole = Qt::UserRole;

// Entry of the list that `owner` names; the entry compares by its own operator==.
template <typename Entry> QVariant listEntry(quint64 owner, const Entry &entry)
{
    return QVariantList{QVariant::fromValue(owner), QVariant::fromValue(entry)};
}
