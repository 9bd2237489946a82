// The window half of the class library: forms, controls, the application
// object, threads and the hand-over of window work to the main thread. Link
// the CMake target vcl_forms; include this header or the one of a class.
//
// The classes, one file each: TApplication (application.h), TForm, TImage
// and TLabel (windowless), TPanel, TSplitter (windowless), TListView,
// TImageList, TTimer, TAnimate, TScrollBox, TGroupBox, TRadioButton,
// TButton, TEdit, TUpDown, TListBox, TTreeView, TPopupMenu and TMenuItem
// (menus.h), TSaveDialog, the folder browser (shell_browser.h), TThread;
// beneath them TBitmap, TPicture, TCanvas, TFont and the owners of GDI
// objects (gdi.h) and window objects (user_handles.h).
//
// ---------------------------------------------------------------------------
// A form
//
// Each form is a class deriving from TForm. Its layout, the components in
// declaration order with their design values and the names of their event
// handlers, lies in one text (layout.h describes it), kept as an RCDATA
// resource of the program:
//
//   // dialog.layout, listed in the program's .rc as
//   //   TDIALOG RCDATA "dialog.layout"
//   object Dialog: TDialog
//     Caption = 'Dorvane'
//     BorderStyle = bsDialog
//     Position = poDesktopCenter
//     OnClose = FormClose
//     object imgOK: TImage
//       Left = 167
//       Top = 108
//       AutoSize = True
//       Picture = DIALOG_OK        // a BITMAP resource of the program
//       OnClick = imgOKClick
//     end
//   end
//
// The form class lists, in one table, the fields that receive components
// and the member functions that handlers name; its constructor loads the
// layout with it:
//
//   class TDialog : public TForm {
//   public:
//       explicit TDialog(TComponent* owner) : TForm(owner) { LoadLayout("TDIALOG", Binding); }
//       TImage* imgOK = nullptr;
//   private:
//       void imgOKClick(TObject* Sender);
//       void FormClose(TObject* Sender, TCloseAction& Action);
//       static const TFormBinding<TDialog> Binding;
//   };
//   const TFormBinding<TDialog> TDialog::Binding = {
//       {"imgOK", &TDialog::imgOK},
//       {"imgOKClick", &TDialog::imgOKClick},
//       {"FormClose", &TDialog::FormClose},
//   };
//
// A handler name that the table lacks, or whose parameters differ from the
// event's, makes LoadLayout throw EFormLayoutError naming the form class,
// the line and the component; so does a field without its component. A test
// that builds every form once therefore checks every binding.
//
// The program's entry:
//
//   Application->Initialize();
//   Application->SetTitle("Dorvane");
//   Application->SetShowMainForm(false);
//   Application->CreateForm(FormZK);   // constructor, then OnCreate
//   Application->Run();
//
// An exception that escapes a handler, a timer or a thread reaches the
// application object, which shows its text in a message box; the program
// goes on. Which events a change made by code fires: events.h. A program that
// runs unattended sets Application->SetBoxTimeout(ms): its boxes then close by
// themselves (message_box.h).
//
// ---------------------------------------------------------------------------
// A worker thread
//
// Only the main thread touches windows. A worker hands each window change
// over and waits until it is done:
//
//   Synchronize([&] { form->ShowMessageText(text); });
//
// A TThread runs Execute once Start() is called; a class whose threads run
// at once ends its constructor with Start():
//
//   class TAnalyzeSCD : public TThread {
//   public:
//       explicit TAnalyzeSCD(bool createSuspended) { if (!createSuspended) Start(); }
//   protected:
//       void Execute() override;
//   };
//
// An exception thrown by a handed-over call is thrown again in the worker. The main
// thread serves these calls also while it shows a modal form or a system
// message box and inside TThread::WaitFor and Application->ProcessMessages
// (synchronize.h).
//
// ---------------------------------------------------------------------------
// Reading a running program from a test
//
// Every program answers the probe (probe_protocol.h): a test in another
// process asks for "Form.Component.Property" and gets the value's text,
// windowless controls included:
//
//   testing_support::ProbeClient probe(processId);      // tests/support
//   probe.Get("FormZK.imgGo.Picture");                  // "...\go_n.bmp"
//   probe.Get("FormZK.lblMessage.Caption");
//   probe.Get("FormZK.ListView1.Cell[2,1]");
//   probe.GetWindow("FormZK.ListView1.Handle");         // to drive it with messages
//
// Each class lists the properties it answers beside its ProbeProperty; a
// picture answers with the name of the file or resource its bitmap came
// from, which copies carry on. tests/support/windows.h finds the program's
// windows and answers its message boxes and dialogs.
#pragma once

#include "animate.h"
#include "application.h"
#include "bitmap.h"
#include "button.h"
#include "canvas.h"
#include "edit.h"
#include "form.h"
#include "groupbox.h"
#include "image.h"
#include "imagelist.h"
#include "label.h"
#include "listbox.h"
#include "listview.h"
#include "menus.h"
#include "message_box.h"
#include "panel.h"
#include "picture.h"
#include "probe.h"
#include "radiobutton.h"
#include "savedialog.h"
#include "scrollbox.h"
#include "shell_browser.h"
#include "splitter.h"
#include "synchronize.h"
#include "thread.h"
#include "timer.h"
#include "treeview.h"
#include "updown.h"
