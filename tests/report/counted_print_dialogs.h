// Print and printer setup dialogs that only count how often they open, for their scope.
#pragma once

#include "platform/qt/printing.h"

#include <QPrintDialog>

class TCountedPrintDialogs {
public:
    TCountedPrintDialogs()
    {
        const auto count = [this](QPrintDialog &d) {
            ++Opened;
            d.reject();
            return d.result();
        };
        platform::TPrintDialog::SetExecuteHook(count);
        platform::TPrinterSetupDialog::SetExecuteHook(count);
    }
    ~TCountedPrintDialogs()
    {
        platform::TPrintDialog::SetExecuteHook({});
        platform::TPrinterSetupDialog::SetExecuteHook({});
    }
    TCountedPrintDialogs(const TCountedPrintDialogs &) = delete;
    TCountedPrintDialogs &operator=(const TCountedPrintDialogs &) = delete;

    int Opened = 0;
};
