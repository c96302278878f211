// SPDX-License-Identifier: MIT
#include "Translation.h"

#include "Catalogue.h"

namespace IPEdit {

bool installTranslator(const QLocale& locale)
{
    return Catalogue::install(locale);
}

} // namespace IPEdit
