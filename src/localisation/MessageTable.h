#pragma once

#include <QHash>
#include <QString>

class LanguageTable;

// The texts that several windows use or join into messages, in the language in force.
class MessageTable {
public:
    // Every slot and the price word from the language's table.
    void fill(const LanguageTable &table);

    // The slot's text, such as text("Msg_ArchiveFileDamaged"); empty before the first fill.
    QString text(const char *slot) const;
    QString operator[](const char *slot) const { return text(slot); }
    void setText(const char *slot, const QString &text);
    // A message naming a file: the slot's text, the file's name without its folder, the end
    // slot's text.
    QString namingFile(const char *slot, const QString &path, const char *endSlot) const;

    QString Word_Price;
    // The title of a price column: the price word and the currency symbol, "Price [€]".
    QString priceCaption(const QString &symbol) const;

private:
    QHash<QString, QString> m_slots;
};
