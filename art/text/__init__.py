"""The words of the dialogs and labels, one XML file for each language."""
