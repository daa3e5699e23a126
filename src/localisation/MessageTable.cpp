#include "localisation/MessageTable.h"

#include "localisation/LanguageTables.h"

#include <QFileInfo>

namespace {
const QString kPrefix = QStringLiteral("MessageTable.");
}

void MessageTable::fill(const LanguageTable &table)
{
    m_slots.clear();
    for (const QString &key : table.keys())
        if (key.startsWith(kPrefix))
            m_slots.insert(key.mid(kPrefix.size()), table.text(key));
    Word_Price = m_slots.take(QStringLiteral("Word_Price"));
}

QString MessageTable::text(const char *slot) const
{
    const auto it = m_slots.constFind(QLatin1String(slot));
    Q_ASSERT_X(it != m_slots.constEnd() || m_slots.isEmpty(), "MessageTable", slot);
    return it == m_slots.constEnd() ? QString() : *it;
}

void MessageTable::setText(const char *slot, const QString &text)
{
    m_slots.insert(QString::fromLatin1(slot), text);
}

QString MessageTable::namingFile(const char *slot, const QString &path, const char *endSlot) const
{
    return text(slot) + QFileInfo(path).fileName() + text(endSlot);
}

QString MessageTable::priceCaption(const QString &symbol) const
{
    return Word_Price + QStringLiteral(" [") + symbol + u']';
}
