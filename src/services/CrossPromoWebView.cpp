#include "services/CrossPromoWebView.h"

#include "foundation/Links.h"

namespace Services {

bool CrossPromoWebView::OpenCrossPromo(bool) { return Marvolt::Links::Open(Marvolt::LinkPage::CrossPromo); }

} // namespace Services
