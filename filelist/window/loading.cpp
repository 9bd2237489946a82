/*
 * Shows a waiting window that refuses every close except one announced by CloseNow.
 */
#include "loading.h"

TLoading* Loading = nullptr;

const TFormBinding<TLoading> TLoading::Binding = {
    {"Label1", &TLoading::Label1},
    {"FormClose", &TLoading::FormClose},
};

TLoading::TLoading(TComponent* owner) : TForm(owner) { LoadLayout("TLOADING", Binding); }

void TLoading::CloseNow() {
    // Set before Close, so that FormClose finds the permission when it handles this close.
    m_closeAllowed = true;
    Close();
}

void TLoading::FormClose(TObject*, TCloseAction& Action) {
    // Each permission serves one close.
    if (m_closeAllowed)
        m_closeAllowed = false;
    else
        Action = caNone;
}
