#pragma once

#include <QList>
#include <QString>

namespace pabx {

class ModelDefinition;

// Whether one control or View-menu item of the main window is shown, named by its object name.
struct ControlVisibility {
    QString objectName;
    bool visible = false;
};

// The zone controls and View-menu items that the model's [ZoneSetting] switches govern, each with the
// state the model gives it, in the order of the zone catalogue. A missing definition, section or key
// (or one that is not a number) hides its controls.
QList<ControlVisibility> ModelZoneVisibility(const ModelDefinition& definition);

}  // namespace pabx
