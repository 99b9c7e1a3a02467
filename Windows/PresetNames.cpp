#include "PresetNames.h"

#include "Language.h"
#include "QtText.h"

#include <QCoreApplication>

// The names come from the presets' table, not from the translations: Czech
// unless the interface speaks English, as without a language installed the
// sources speak Czech.
QString PresetShownName(const Preset& preset)
{
    const QCoreApplication* application = QCoreApplication::instance();
    const bool english =
        application != nullptr && CurrentLanguage(*application) == Language::English;
    return Utf8(english ? preset.EnglishName : preset.Name);
}

const Preset* FindShownPreset(const QString& text)
{
    for (const Preset& preset : Presets)
        if (PresetShownName(preset) == text)
            return &preset;
    return nullptr;
}
