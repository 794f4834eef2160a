// The roles our own widget classes report to assistive technology: Qt takes a plain widget for a
// client area ("filler" to a screen reader), so a form says it is a window frame, as Qt's main
// windows do, the image control says it is a picture and an announcement that it is a
// notification.
#pragma once

// Makes Qt ask us first for the accessible object of a TForm, a TImage or a TAnnouncement. Once
// is enough; later calls do nothing.
void InstallAccessibleRoles();
