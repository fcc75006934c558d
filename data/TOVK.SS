# placeholder station list
