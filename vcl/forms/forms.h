// The window half of the class library: forms, controls, the application
// object, threads and the hand-over of window work to the main thread. Link
// the CMake target vcl_forms; include this header or the one of a class.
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
// goes on. Which events a change made by code fires: events.h.
//
// ---------------------------------------------------------------------------
// A worker thread
//
// Only the main thread touches windows. A worker hands each window change
// over and waits until it is done:
//
//   Synchronize([&] { form->ShowMessageText(text); });
//
// An exception thrown by the call is thrown again in the worker. The main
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
// Each class lists the properties it answers beside its ProbeProperty.
#pragma once

#include "animate.h"
#include "application.h"
#include "bitmap.h"
#include "canvas.h"
#include "form.h"
#include "groupbox.h"
#include "image.h"
#include "imagelist.h"
#include "label.h"
#include "listview.h"
#include "panel.h"
#include "picture.h"
#include "probe.h"
#include "radiobutton.h"
#include "scrollbox.h"
#include "splitter.h"
#include "synchronize.h"
#include "thread.h"
#include "timer.h"
