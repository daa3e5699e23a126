#include "localisation/Accelerators.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

QStringList list(const std::vector<const char *> &texts)
{
    QStringList l;
    for (const char *s : texts)
        l << QString::fromUtf8(s);
    return l;
}

} // namespace

TEST(Accelerators, EachCaptionTakesAFreeLetterOfItsOwnAWordsFirstBeforeAnyOther)
{
    using Texts = std::vector<const char *>;
    const struct {
        Texts captions;
        Texts marked;
    } cases[] = {
        {{"File", "Edits", "Tools", "Settings", "Accessories", "Help"},
         {"&File", "&Edits", "&Tools", "&Settings", "&Accessories", "&Help"}},
        // A letter with an accent is not on every keyboard.
        {{"Soubor", "Úpravy", "Nástroje", "Nastavení", "Příslušenství", "Nápověda"},
         {"&Soubor", "Ú&pravy", "&Nástroje", "N&astavení", "Přís&lušenství", "Náp&ověda"}},
        {{"Save changes", "Save archive As", "Export actual vehicle", "Exit"},
         {"&Save changes", "Save &archive As", "&Export actual vehicle", "E&xit"}},
        // Captions that read the same still differ in their letters.
        {{"   Copy (640x480)", "   Copy (640x480)", "Style", "Style"},
         {"   &Copy (640x480)", "   C&opy (640x480)", "&Style", "S&tyle"}},
        // The last colour has no letter left but one another colour can give up.
        {{"Černá", "Tmavě zelená", "Světle zelená", "Tmavě modrá", "Světle modrá", "Tmavě červená",
          "Světle červená", "Tmavě žlutá", "Světle žlutá", "Bílá"},
         {"Č&erná", "&Tmavě zelená", "Světle &zelená", "Tmavě &modrá", "S&větle modrá",
          "Tm&avě červená", "Svět&le červená", "Tmavě žl&utá", "&Světle žlutá", "&Bílá"}},
        // An ampersand of the text stays one; a caption without a free letter gets no mark.
        {{"A & B", "ab", "Ä", "3D"}, {"&A && B", "a&b", "Ä", "3&D"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withAccelerators(list(c.captions)), list(c.marked)) << c.captions.front();
}

TEST(Accelerators, ACaptionReadsWithoutItsMarkAndMarkedAgainTakesTheSameLetters)
{
    const QStringList captions = list({"Oct&avia [BA-1]", "A & B", "Exit", "Edit"});
    const QStringList marked = withAccelerators(captions);
    QStringList read;
    for (const QString &m : marked)
        read << withoutAccelerator(m);
    EXPECT_EQ(read, captions);
    EXPECT_EQ(withAccelerators(read), marked);
    EXPECT_EQ(withoutAccelerator(QStringLiteral("a&&&b")), QStringLiteral("a&b"));
}
