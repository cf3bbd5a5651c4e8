#pragma once

#include "core/export/SplitExport.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace drova {

// Offered when a text is too large for one text variable: names the parts it
// would be cut into, with their sizes and where each starts, and asks for
// them as several files or one group file.
class SplitOfferDialog : public QDialog {
    Q_OBJECT
public:
    explicit SplitOfferDialog(QWidget* parent);

    // `dataSize`: the whole text's; `extension`: the model's text-file one.
    void setParts(const std::vector<NamedPart>& parts, std::size_t dataSize,
                  const QString& extension);
    bool asGroup() const;

private:
    QLabel* why_ = nullptr;
    QListWidget* partList_ = nullptr;
    QRadioButton* asGroup_ = nullptr;
    QRadioButton* asFiles_ = nullptr;
    QPushButton* splitButton_ = nullptr;
};

} // namespace drova
