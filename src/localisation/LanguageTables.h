#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The texts of one interface language: window texts keyed "window.component.Property" and the
// message slots keyed "MessageTable.slot". The three tables share one set of keys.
class LanguageTable {
public:
    // Empty when the resource is missing or no JSON object of texts.
    static LanguageTable load(const QString &resource);

    QString text(const QString &key) const { return m_texts.value(key); }
    bool contains(const QString &key) const { return m_texts.contains(key); }
    const QStringList &keys() const { return m_keys; }

    struct WindowText {
        QString component;
        QString property;
        QString text;
    };
    // The texts of one window.
    QList<WindowText> windowTexts(const QString &window) const;

private:
    QHash<QString, QString> m_texts;
    QStringList m_keys;
};

// The table of a language word: "anglicky", "slovensky" or "cesky"; English for any other.
const LanguageTable &languageTable(const QString &jazyk);
