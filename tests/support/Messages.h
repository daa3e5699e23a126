#pragma once

#include "archive/UserSetup.h"
#include "localisation/LanguageTables.h"
#include "localisation/MessageTable.h"

// The message table as the English switch fills it.
inline MessageTable englishMessages()
{
    MessageTable m;
    m.fill(languageTable(Jazyk_anglicky));
    return m;
}
