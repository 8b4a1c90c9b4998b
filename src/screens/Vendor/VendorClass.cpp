#include "screens/Vendor/VendorClass.h"

#include "stage/Stage.h"

namespace rudi {

class VendorClass::Counter {};

VendorClass::VendorClass(Stage& stage) : view(stage.createContainer()), stage_(stage) {}
VendorClass::~VendorClass() = default;
void VendorClass::SetVendorList() {}
void VendorClass::VendorGo() {
    vendorStatus = VendorStatus::vendorDone;
}

}  // namespace rudi
