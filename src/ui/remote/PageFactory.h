#pragma once

#include "remote/PageSet.h"
#include "ui/remote/DisplayPage.h"

#include <QString>

#include <functional>
#include <vector>

namespace zev {

class CDisplayModel;

// Creates the page of a page code.
using PageCreator = std::function<DisplayPage*(const PageContext& context, int pageCode, QWidget* parent)>;

// Maps page codes to the displays that draw them. Codes without a display get
// a placeholder page that names the dataset type and sums it up in one line.
//
// A display registers its creators with RegisterPage from one function that
// its header declares, e.g. `void RegisterSpectrumPages();` in
// "ui/remote/SpectrumPage.h" for the codes 2 and 3. PageFactory.cpp calls
// those functions before the first page is made (objects that register
// themselves would be dropped by the linker from a static library).
class PageFactory {
public:
    static void RegisterPage(int pageCode, PageCreator creator);
    static bool HasPage(int pageCode);
    static DisplayPage* Create(const PageContext& context, int pageCode, QWidget* parent);
};

} // namespace zev
