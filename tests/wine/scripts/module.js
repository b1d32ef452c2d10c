// The module file that registration names carries the version block of the release. Argument
// (optional): the folder it must have been installed in.

Run("module", function () {
  var shell = new ActiveXObject("WScript.Shell");
  var files = new ActiveXObject("Scripting.FileSystemObject");
  var path = shell.RegRead("HKCR\\CLSID\\{5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61}\\InprocServer32\\");
  CheckEqual(files.GetFileName(path), "QuorinFormat.ocx", "the registered module");
  if (WScript.Arguments.length > 0)
    CheckEqual(files.GetParentFolderName(path).toLowerCase(), WScript.Arguments(0).toLowerCase(), "the module's folder");
  CheckEqual(files.GetFileVersion(path), "1.0.4.0", "the module's file version");
  // The class the registration names is the one the script host creates.
  CheckEqual(NewControl().GetCtrlGuid(), "1.0.0.15c3e7a10-6b2d-4f81-9e4a-2d7c0b8f3a61", "the control created by its ProgID");
});
