#pragma once

#include <QString>

#include <vector>

// Texts as other programs often give them, each letter's base and mark apart, and what a
// field that refuses what the code page lacks and the notes, which leave it out, make of them.
struct DecomposedText {
    const char *name;
    QString text;
    QString inField; // empty: the field refuses it
    QString inNotes;
};

inline std::vector<DecomposedText> decomposedTexts()
{
    const QString lower = QStringLiteral("\u0148\u013E\u010D\u00E9\u00FA\u00F4\u00F6\u00FC");
    const QString upper = QStringLiteral("\u0147\u013D\u010C\u00C9\u00DA\u00D4\u00D6\u00DC");
    return {
        {"Winter", QStringLiteral("Zimne\u0301, ku\u0301pene\u0301 v Kon\u030Ci"),
         QStringLiteral("Zimn\u00E9, k\u00FApen\u00E9 v Ko\u0148i"),
         QStringLiteral("Zimn\u00E9, k\u00FApen\u00E9 v Ko\u0148i")},
        {"Lower", QStringLiteral("n\u030Cl\u030Cc\u030Ce\u0301u\u0301o\u0302o\u0308u\u0308"), lower,
         lower},
        {"Upper", QStringLiteral("N\u030CL\u030CC\u030CE\u0301U\u0301O\u0302O\u0308U\u0308"), upper,
         upper},
        // No letter of the code page has two marks: the second is one it lacks.
        {"TwoMarks", QStringLiteral("Mu\u0308\u0301ller"), QString(),
         QStringLiteral("M\u00FCller")},
        // "ñ" is no letter of the code page.
        {"MarkOfNoLetter", QStringLiteral("Espan\u0303a"), QString(), QStringLiteral("Espana")},
    };
}
