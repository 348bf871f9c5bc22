#pragma once

namespace pabx {

// Assistive tools learn from a tab bar which of its tabs is the selected one (Qt's own interface of
// the tab bar marks none), can select a tab by its press action, and are told of a change by the
// selection event the tab bar sends. Installed once for every tab bar of the program; a tab bar
// whose interface was made before the installation keeps that one.
void InstallTabBarAccessibility();

}  // namespace pabx
