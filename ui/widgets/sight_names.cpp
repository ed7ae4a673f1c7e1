/*
 * Puts sight presets, conditions and kept descriptions into the installed language. describe() has
 * the engine parse the kept text, then takes its words from presetName() or conditionName(), and
 * nothing is stored between calls.
 */
#include "ui/widgets/sight_names.h"

#include <QStringList>
#include <cmath>

namespace ui {

QString SightNames::presetName(engine::SightPreset preset) {
    switch (preset) {
        case engine::SightPreset::ClearNight:
            return tr("Clear night");
        case engine::SightPreset::HazyDusk:
            return tr("Hazy dusk");
        case engine::SightPreset::HeavySwell:
            return tr("Heavy swell");
        case engine::SightPreset::HarbourByDay:
            return tr("Harbour by day");
    }
    return {};
}

QString SightNames::conditionName(engine::SightCondition condition) {
    switch (condition) {
        case engine::SightCondition::Distance:
            return tr("Distance");
        case engine::SightCondition::Haze:
            return tr("Haze");
        case engine::SightCondition::Scintillation:
            return tr("Scintillation");
        case engine::SightCondition::Swell:
            return tr("Swell");
        case engine::SightCondition::Daylight:
            return tr("Daylight");
        case engine::SightCondition::OtherLights:
            return tr("Other lights");
    }
    return {};
}

QString SightNames::describe(const QString& kept) {
    if (kept.isEmpty()) return tr("No conditions");
    const std::string text = kept.toStdString();
    // A text without a seed gets one before it is read: "distance 50" becomes "distance 50 #1".
    const auto conditions = engine::readSight(text.find(" #") == std::string::npos ? text + " #1" : text);
    // Text that can't be read is returned unchanged; a readable one with no condition on reads
    // like an empty one.
    if (!conditions || !conditions->anyOn()) return conditions ? tr("No conditions") : kept;
    // Asked first, or a preset would be listed condition by condition.
    if (const auto preset = engine::presetOf(*conditions)) return presetName(*preset);
    QStringList parts;
    // Conditions at zero are left out; a strength of 0.5 is shown as 50.
    for (engine::SightCondition condition : engine::kSightConditions)
        if (const double strength = conditions->strength(condition); strength > 0)
            parts << tr("%1 %2 %").arg(conditionName(condition)).arg(std::lround(strength * 100));
    return parts.join(QStringLiteral(", "));
}

}  // namespace ui
