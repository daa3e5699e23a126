#pragma once

#include <QString>

// The status words a language switch translates in place.
namespace LanguageSwitch {

enum Words {
    StatusWords,  // Opened, Saved, Modified, Exported, Imported
    Inaccessible, // the word of a figure that cannot be computed
};

// The text in the language of `jazyk` when it is one of the words in either other language;
// any other text as it stands.
QString translatedStatus(const QString &text, const QString &jazyk, Words words);

} // namespace LanguageSwitch
