#pragma once

#include "link/Cables.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace drova {

// Files, Cable Settings: the cable the calculator is on and its port, or the
// first one "Search" finds plugged in.
class CableDialog : public QDialog {
    Q_OBJECT
public:
    explicit CableDialog(QWidget* parent);

    void setCable(const CableChoice& cable);
    CableChoice cable() const;
    void search();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sayFound(const QString& text);

    QComboBox* kind_ = nullptr;
    QSpinBox* port_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QLabel* found_ = nullptr;
    bool settingFound_ = false;
};

} // namespace drova
