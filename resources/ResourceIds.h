// Resource identifiers of QuorinFormat.ocx, shared by the .rc and the module's code.
#pragma once

#define IDS_QUORINFORMAT 1           // the control's type name
#define IDS_QUORINFORMAT_PPG 2       // the property page's type name
#define IDS_QUORINFORMAT_PPG_CAPTION 200
#define IDB_QUORINFORMAT 1           // toolbox bitmap, 16 x 15, 4 bits per pixel
#define IDD_PROPPAGE_QUORINFORMAT 200
#define IDC_PROPPAGE_TEXT (-1)
