#pragma once

class QWidget;

namespace pabx {

// Texts from language and start-up files are shown as they are written: a label never renders them
// as HTML, and so never loads a picture they name. Called on a window once its labels exist and
// before any text is put on them.
void ShowTextsPlain(QWidget& root);

}  // namespace pabx
