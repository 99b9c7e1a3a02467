#include "PresetNames.h"

#include <QCoreApplication>

#include <array>

namespace {

// The type list's names in the sources, in the order of Presets; each
// language's file translates them.
constexpr std::array<const char*, 7> SourceNames = {
    QT_TRANSLATE_NOOP("PresetNames", "pravoúhlá uzavřená"),
    QT_TRANSLATE_NOOP("PresetNames", "kosoúhlá uzavřená"),
    QT_TRANSLATE_NOOP("PresetNames", "pravoúhlá otevřená"),
    QT_TRANSLATE_NOOP("PresetNames", "kosoúhlá otevřená"),
    QT_TRANSLATE_NOOP("PresetNames", "válcová"),
    QT_TRANSLATE_NOOP("PresetNames", "cyklická osová"),
    QT_TRANSLATE_NOOP("PresetNames", "cyklická normální"),
};
static_assert(SourceNames.size() == Presets.size(), "every preset has a shown name");

}  // namespace

QString PresetShownName(const Preset& preset)
{
    const auto index = static_cast<std::size_t>(&preset - Presets.data());
    return QCoreApplication::translate("PresetNames", SourceNames[index]);
}

const Preset* FindShownPreset(const QString& text)
{
    for (const Preset& preset : Presets)
        if (PresetShownName(preset) == text)
            return &preset;
    return nullptr;
}
