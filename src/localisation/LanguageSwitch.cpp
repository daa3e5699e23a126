#include "localisation/LanguageSwitch.h"

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"

#include <span>

namespace LanguageSwitch {

QString translatedStatus(const QString &text, const QString &jazyk, Words words)
{
    static const char *const statusSlots[] = {"Status_Opened", "Status_Saved", "Status_Modified",
                                              "Status_Exported", "Status_Imported"};
    static const char *const inaccessibleSlot[] = {"Status_Inaccessible"};
    const LanguageTable &target = languageTable(jazyk);
    const auto slotsOf = words == StatusWords ? std::span<const char *const>(statusSlots)
                                              : std::span<const char *const>(inaccessibleSlot);
    for (const char *slot : slotsOf) {
        const QString key = QStringLiteral("MessageTable.") + QLatin1String(slot);
        for (const QString *other : {&Jazyk_anglicky, &Jazyk_slovensky, &Jazyk_cesky}) {
            if (*other == jazyk)
                continue;
            if (text == languageTable(*other).text(key))
                return target.text(key);
        }
    }
    return text;
}

} // namespace LanguageSwitch
