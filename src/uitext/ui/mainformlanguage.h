#pragma once

#include <QString>

class QWidget;

namespace pabx {

class DataImage;
struct MainState;
struct Model;
struct TextTable;

// Puts a language file onto the main window: the window title, the System page labels, the captions
// of every page's group boxes, labels, check boxes, radio buttons and buttons, the title cells and
// first shapes of the grids, the lists of the combo boxes and the grid font. Keeps the texts later
// code builds on (SpdRowCaption, Zone403RowCaption, KeyGroupCaption, FACAnyCaption, CBZero,
// Zone509MainCaption) and fills the English Zone100 names from "Init\enUI.ini" of the program
// folder. A missing file reads as an empty one: every text "Error", every count 0. Every list is
// emptied before it is filled, so a second call gives the same lists, not longer ones.
//
// form is the main window; its controls are found by their names. The model code, the CO line count
// and the data image's highest port number are taken as they are at the call.
void LoadMainFormLanguage(QWidget& form, MainState& state, TextTable& texts, const Model& model,
                          const DataImage& image, const QString& languagePath);

// The same with the English Zone100 names read from enUIPath.
void LoadMainFormLanguage(QWidget& form, MainState& state, TextTable& texts, const Model& model,
                          const DataImage& image, const QString& languagePath, const QString& enUIPath);

}  // namespace pabx
