// The sight conditions' names in the language installed: the presets, the conditions, and a kept description.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/sight_scene.h"

namespace ui {

class SightNames {
    Q_DECLARE_TR_FUNCTIONS(ui::SightNames)
public:
    static QString presetName(engine::SightPreset preset);
    static QString conditionName(engine::SightCondition condition);
    // A kept description ("heavy swell #7", "distance 50 #3", as engine::describeSight writes it, or without its seed)
    // in the language installed, the seed left out: "Heavy swell", "Distance 50 %"; "No conditions" for an empty one.
    static QString describe(const QString& kept);
};

}  // namespace ui
