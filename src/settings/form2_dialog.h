#pragma once

#include <QDialog>

namespace mirenza {

// The settings dialog window. Closing it ends the settings mode.
class Form2Dialog : public QDialog {
    Q_OBJECT

public:
    Form2Dialog();
};

}  // namespace mirenza
