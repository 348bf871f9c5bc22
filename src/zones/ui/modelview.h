#pragma once

#include <QList>

#include "core/modelidentification.h"
#include "zones/zonevisibility.h"

class QObject;

namespace pabx {

// Writes the identification texts into the System page's labels (lblType, lblVersion, lblPort,
// lblStation, lblMaxStation, lblMode, lblCO, lblMaxCO) and the product picture into imgProduct, each
// found by object name under root; controls that do not exist are skipped. A picture that is missing
// or cannot be read leaves imgProduct empty and gives false; the texts are shown in any case.
bool ShowSystemPage(QObject* root, const SystemPageTexts& page);

// Fills the telephone-type list CB_PHONETYPE with the model's types and selects the first; with no
// types it stays empty with nothing selected.
void ShowPhoneTypes(QObject* root, const QStringList& names);

// Shows or hides each named control or View-menu action under root. The control's own flag is set,
// so a control on a page that is not on screen still reports the model's state through isHidden()
// (actions through isVisible()); names that do not exist are skipped.
void ApplyZoneVisibility(QObject* root, const QList<ControlVisibility>& controls);

}  // namespace pabx
