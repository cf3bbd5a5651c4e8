/*
 * Gives the link file signature and text extension of a calculator model, here the TI-92.
 */
#include "CalcModel.h"

namespace drova {

std::string signatureOf(CalcModel model) {
    switch (model) {
    case CalcModel::TI92:
        break;
    }
    return "**TI92**";
}

std::string textExtensionOf(CalcModel model) {
    switch (model) {
    case CalcModel::TI92:
        break;
    }
    return ".92t";
}

} // namespace drova
