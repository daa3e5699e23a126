#include "localisation/LanguageTables.h"

#include "archive/UserSetup.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

LanguageTable LanguageTable::load(const QString &resource)
{
    LanguageTable table;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        table.m_texts.insert(it.key(), it.value().toString());
        table.m_keys.append(it.key());
    }
    return table;
}

QList<LanguageTable::WindowText> LanguageTable::windowTexts(const QString &window) const
{
    QList<WindowText> out;
    const QString prefix = window + u'.';
    for (const QString &key : m_keys) {
        if (!key.startsWith(prefix))
            continue;
        const QStringView rest = QStringView(key).mid(prefix.size());
        const qsizetype dot = rest.lastIndexOf(u'.');
        if (dot < 0)
            out.append({QString(), rest.toString(), m_texts.value(key)});
        else
            out.append(
                {rest.left(dot).toString(), rest.mid(dot + 1).toString(), m_texts.value(key)});
    }
    return out;
}

const LanguageTable &languageTable(const QString &jazyk)
{
    static const LanguageTable english = LanguageTable::load(QStringLiteral(":/lang/en.json"));
    static const LanguageTable slovak = LanguageTable::load(QStringLiteral(":/lang/sk.json"));
    static const LanguageTable czech = LanguageTable::load(QStringLiteral(":/lang/cs.json"));
    if (jazyk == Jazyk_slovensky)
        return slovak;
    if (jazyk == Jazyk_cesky)
        return czech;
    return english;
}
