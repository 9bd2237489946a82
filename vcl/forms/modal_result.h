// How a modal form or box ended (TForm::ModalResult): the numbers are the
// system's own answers (IDOK, IDCANCEL, IDYES, IDNO). A header of its own, so
// that code without windows can name the answers it gets from one.
#pragma once

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
