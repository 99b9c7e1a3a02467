/*
 * Looks up presets by their stored key, falling back to the name, and lists every key for
 * messages.
 */
#include "PresetKeys.h"

const Preset* FindPresetByKeyOrName(std::string_view text)
{
    // Keys are tried before FindPreset, so a key wins over a name that equals it.
    for (const Preset& preset : Presets)
        if (preset.Key == text)
            return &preset;
    return FindPreset(text);
}

std::string PresetKeyList()
{
    std::string list;
    for (const Preset& preset : Presets)
        list += (list.empty() ? "" : ", ") + std::string(preset.Key);
    return list;
}
